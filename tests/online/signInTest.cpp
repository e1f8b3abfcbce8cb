/*
 * Follows a Google account from signing in to the game user that is saved on the device. Connect
 * obtains the account, CreateUser copies its profile into the game's data and registers it with
 * the service, and createUserListener takes the user's id from the answer. Connect therefore has
 * to finish before CreateUser can register anyone. The tests also call the listener directly, with
 * answers that must leave the user's id alone.
 */
#include "online/onlineTest.hpp"
#include "support/testGame.hpp"

namespace online::test {
namespace {

using namespace testing;
using host::Profile;

TEST(SignIn, RegistersTheAccountOnTheDeviceAndOffItAndLeaksNoToken) {
    for (const Profile profile : {Profile::android, Profile::desktop}) {
        SCOPED_TRACE(host::nameOf(profile));
        support::TestGame app({.profile = profile, .scene = "hostBlank"});
        app.step(2);
        const core::Identity& identity = app.game().data;
        const std::string anonymousUser = identity.scoreUserID;
        GoogleSignIn& signIn = app.game().signIn();
        // Called before Connect there is no account yet: the profile becomes Anonymous and there
        // is no token.
        signIn.CreateUser();
        EXPECT_EQ(identity.gsiUserDisplayName, "Anonymous");
        EXPECT_FALSE(signIn.GetUserToken());

        signIn.Connect();
        // The desktop is connected as soon as Connect returns, while on Android the account
        // arrives with the next step.
        EXPECT_EQ(signIn.isConnected(), profile == Profile::desktop);
        app.step();
        signIn.Connect();
        EXPECT_THAT(app.platform().standIns().signIn.calls, SizeIs(profile == Profile::android ? 2 : 0));
        EXPECT_EQ(signIn.GetData().has_value(), profile == Profile::android);

        signIn.CreateUser();
        app.step();
        // This has to be a copy, since identity refers to the live data, whose id is cleared
        // below.
        const std::string user = identity.scoreUserID;
        EXPECT_THAT(user, Not(AnyOf(IsEmpty(), anonymousUser)));
        EXPECT_EQ(identity.gsiUserID, signIn.GetUserID());
        EXPECT_EQ(identity.gsiUserEmail, "test.driver@example.invalid");
        EXPECT_EQ(identity.gsiUserFirstName, "Test");
        EXPECT_EQ(identity.gsiUserDisplayName, "Test Driver");

        // A returning account gets its user back.
        app.game().data.scoreUserID.clear();
        signIn.CreateUser();
        app.step();
        const std::string file = app.documents.read("GameData.json");
        EXPECT_THAT(file, HasSubstr("\"scoreUserID\":\"" + user + "\""));

        // The body of this failed answer consists of both tokens. The checks for "fake-" look for
        // traces of them on the console and in the saved file.
        signIn.createUserListener({.status = 500, .body = *signIn.GetUserToken() + *signIn.GetUserAcessToken()});
        EXPECT_THAT(app.console(), AllOf(hasLineWith("reactive"), Not(hasLineWith("fake-"))));
        EXPECT_THAT(file, Not(HasSubstr("fake-")));
    }
}

TEST(SignIn, FailuresKeepTheOldUser) {
    support::TestGame app({.scene = "hostBlank"});
    app.step(2);
    const core::Identity& identity = app.game().data;
    const std::string user = identity.scoreUserID;
    GoogleSignIn& signIn = app.game().signIn();

    app.online(false);
    signIn.Connect();
    app.step();
    EXPECT_FALSE(signIn.isConnected());
    EXPECT_THAT(signIn.errors(), Not(IsEmpty()));

    app.online(true);
    // The device accepts this account and the sign-in succeeds, but its made-up tokens earn it no
    // user at the service.
    app.platform().standIns().signIn.account = {.userId = "stranger", .idToken = "a.b.c", .accessToken = "unknown"};
    signIn.Connect();
    app.step();
    signIn.CreateUser();
    app.step();
    // The profile already shows the new account, while scoreUserID keeps the old user, as checked
    // below.
    EXPECT_EQ(identity.gsiUserID, "stranger");

    // Status 200 alone is not enough. These bodies have the wrong message, no userID, a list
    // instead of an object, and text that is not JSON.
    for (const char* body : {R"({"message":"no user created","userID":"9"})", R"({"message":"reactive"})",
                             R"(["user created"])", "user created"}) {
        signIn.createUserListener({.status = 200, .body = body});
    }
    signIn.createUserListener({.error = "timed out"});
    EXPECT_THAT(app.console(), hasLineWith("Network error: "));
    EXPECT_EQ(identity.scoreUserID, user);

    // The id may come as a number and is stored as text.
    signIn.createUserListener({.status = 200, .body = R"({"message":"user created","userID":77})"});
    EXPECT_EQ(identity.scoreUserID, "77");
}

}  // namespace
}  // namespace online::test
