#include "online/moduleGoogleSignIn.hpp"

#include "core/functions/messages.hpp"
#include "core/functions/texts.hpp"
#include "core/modulePrintR.hpp"
#include "engine/json.hpp"
#include "engine/vendors.hpp"

namespace online {
namespace {

using engine::Json;

constexpr std::string_view scoreHostPath = "/mobileTools/webserver/";
constexpr std::string_view scoreService = "createUser.php";

// Empty unless the reply accepts the account and names its user.
std::string acceptedUserID(const Json& reply) {
    const Json& message = engine::member(reply, "message");
    if (message != "user created" && message != "reactive") return "";
    const Json& userID = engine::member(reply, "userID");
    return userID.is_number_integer() ? userID.dump() : engine::valueAs<std::string>(userID).value_or("");
}

}  // namespace

GoogleSignIn::GoogleSignIn(engine::Runtime& runtime, WebService service, core::Identity& identity, engine::Action save,
                           SignInSettings settings)
    : runtime_(runtime),
      service_(std::move(service)),
      identity_(identity),
      save_(std::move(save)),
      settings_(std::move(settings)) {
    core::debugMessage(runtime_.console, "Initializing Google Sign In", "Done, waiting for Connection Call ......");
}

void GoogleSignIn::Connect() {
    if (isConnected()) return;
    if (!runtime_.device.info().onDevice()) {
        core::debugMessage(runtime_.console, "Google Sign In - Fake Mode", "Connected");
        userData_ = settings_.testIdentity;
        return;
    }
    engine::SignInService& GSI = runtime_.vendors.signIn;
    GSI.init();
    GSI.signIn(settings_.googleClientID, scope_.guarded([this](const engine::SignInResult& result) {
        if (result.isError) {
            errors_ = result.error;
        } else {
            userData_ = result;
        }
    }));
}

void GoogleSignIn::CreateUser() {
    engine::Console& console = runtime_.console;
    if (!userData_) return console.printLine("No user is created: nobody is signed in");
    identity_.gsiUserID = userData_->userId;
    identity_.gsiUserEmail = userData_->email;
    identity_.gsiUserFirstName = userData_->givenName;
    identity_.gsiUserDisplayName = userData_->displayName;
    save_();

    const std::string address = fmt::format("{}{}{}", service_.url, scoreHostPath, scoreService);
    console.print("{:*<64}", "");
    console.print("{:*<64}", "");
    console.print("======= Acesso a API de ciracao de usuario =================== : {}", address);
    scope_.request(service_.post(address, {{"tokenData", userData_->idToken}, {"accessToken", userData_->accessToken}}),
                   [this](const engine::HttpResponse& reply) { createUserListener(reply); });
}

void GoogleSignIn::createUserListener(const engine::HttpResponse& reply) {
    engine::Console& console = runtime_.console;
    const std::string response = withoutTokens(reply.isError() ? reply.error : reply.body);
    console.printLine("==[ Inicio ]====== Status Chamada da API de Criação Usuario ====================");
    core::printR(console, {{"isError", reply.isError()}, {"status", reply.status}, {"response", response}});
    console.printLine("==[ FIM ]========= Status Chamada da API de Criação Usuario ====================");
    if (reply.isError()) return console.print("Network error: \t{}", response);

    console.print("RESPONSE: {}", response);
    const Json decoded = engine::parseJson(response).value_or(Json());
    core::printR(console, decoded);
    if (std::string userID = acceptedUserID(decoded); !userID.empty()) {
        identity_.scoreUserID = std::move(userID);
        save_();
    }
}

std::optional<engine::Account> GoogleSignIn::GetData() const {
    if (!isConnected() || runtime_.device.info().onDevice()) return userData_;
    core::debugMessage(runtime_.console, "User Data", "{XYZ}");
    return std::nullopt;
}

std::optional<std::string> GoogleSignIn::field(std::string engine::Account::*member) const {
    if (!userData_) return std::nullopt;
    return *userData_.*member;
}

// A service's error page may quote the request, and the reply goes to the console.
std::string GoogleSignIn::withoutTokens(std::string text) const {
    if (!userData_) return text;
    for (const std::string& token : {userData_->idToken, userData_->accessToken}) {
        if (token.empty()) continue;
        // As it is, as a form carries it, and as JSON may escape it.
        for (const std::string& form : {token, engine::percentEncode(token), core::Replace(token, "/", "\\/")}) {
            text = core::Replace(text, form, "[token]");
        }
    }
    return text;
}

}  // namespace online
