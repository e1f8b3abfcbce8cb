#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/gameData.hpp"
#include "engine/runtime.hpp"
#include "engine/socialVendors.hpp"
#include "online/webService.hpp"

namespace online {

struct SignInSettings {
    std::string googleClientID;
    engine::Account testIdentity;  ///< Who is signed in off the device.
};

/// Signs the player in, and registers the account with the user service. Off the device it signs the test identity
/// in at once. Nothing is awaited: the results show in `isConnected` and in the player's identity.
class GoogleSignIn {
public:
    static constexpr std::string_view kClassName = "GoogleAuthSignIn";

    GoogleSignIn(engine::Runtime& runtime, WebService service, core::Identity& identity, engine::Action save,
                 SignInSettings settings);

    /// Does nothing once connected.
    void Connect();
    bool isConnected() const { return userData_.has_value(); }
    /// Why the last sign-in that failed did so.
    const std::string& errors() const { return errors_; }

    /// Replaces the saved identity by the account's, and asks the service for its user id.
    /// While not connected it changes nothing, and says so on the console.
    void CreateUser();
    void createUserListener(const engine::HttpResponse& reply);

    // Each of these gives nothing until the player is signed in.
    std::optional<engine::Account> GetData() const;
    std::optional<std::string> GetUserToken() const { return field(&engine::Account::idToken); }
    std::optional<std::string> GetUserAcessToken() const { return field(&engine::Account::accessToken); }
    std::optional<std::string> GetUserID() const { return field(&engine::Account::userId); }
    std::optional<std::string> GetFirstName() const { return field(&engine::Account::givenName); }
    std::optional<std::string> GetDisplayName() const { return field(&engine::Account::displayName); }
    std::optional<std::string> GetEmail() const { return field(&engine::Account::email); }

private:
    std::optional<std::string> field(std::string engine::Account::*member) const;
    std::string withoutTokens(std::string text) const;

    engine::Runtime& runtime_;
    engine::Scope scope_{runtime_};
    WebService service_;
    core::Identity& identity_;
    engine::Action save_;
    SignInSettings settings_;
    std::optional<engine::Account> userData_;
    std::string errors_;
};

}  // namespace online
