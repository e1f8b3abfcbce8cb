#include "screens/gameGoogleSignIn.hpp"

namespace screens {
namespace {

/// Allowed for each step: signing in, and registering.
constexpr engine::Millis kStepTime = 8000ms;

}  // namespace

void SignInWait::create() {
    background();
    if (!data.gsiUserID.empty()) return finishLater();
    game.signIn().Connect();
    after(kStepTime, [this] {
        game.signIn().CreateUser();
        finishLater();
    });
}

void SignInWait::finishLater() {
    after(kStepTime, [this] {
        game.leaderboard.Configure(data.gsiUserID, data.scoreUserID);
        leaveTo("gameTitle");
    });
}

}  // namespace screens
