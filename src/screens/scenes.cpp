/*
 * Ties each scene's name to the class that builds it, so that screens can lead to one another by
 * text alone, as in `leaveTo("gameTitle")`, without including each other's headers. A new screen
 * needs both its include and its line in the function.
 */
#include "screens/scenes.hpp"

#include "screens/gameFinish.hpp"
#include "screens/gameGarageCars.hpp"
#include "screens/gameGoogleSignIn.hpp"
#include "screens/gameLanguageSelector.hpp"
#include "screens/gameNickName.hpp"
#include "screens/gamePrivacityPolice.hpp"
#include "screens/gameSelectMap.hpp"
#include "screens/gameSelectMusic.hpp"
#include "screens/gameSetup.hpp"
#include "screens/gameShopCars.hpp"
#include "screens/gameShowScore.hpp"
#include "screens/gameSplash.hpp"
#include "screens/gameTitle.hpp"
#include "screens/gameUpLevel.hpp"
#include "screens/goToRating.hpp"

namespace screens {

// The names must match, letter for letter, those given to `leaveTo`, `clickTo` and `backTo`. The
// class name plays no part: `Rating` is reached as `goToRating`.
void addScenes(game::SceneTable& scenes) {
    scenes.add<Splash>("gameSplash");
    scenes.add<ShowNotification>("gameShowNotification");
    scenes.add<LanguageSelector>("gameLanguageSelector");
    scenes.add<PrivacityPolice>("gamePrivacityPolice");
    scenes.add<Rating>("goToRating");
    scenes.add<SignInWait>("gameGoogleSignIn");
    scenes.add<Title>("gameTitle");
    scenes.add<Setup>("gameSetup");
    scenes.add<NickName>("gameNickName");
    scenes.add<SelectMap>("gameSelectMap");
    scenes.add<Shop>("gameShopCars");
    scenes.add<Garage>("gameGarageCars");
    scenes.add<SelectMusic>("gameSelectMusic");
    scenes.add<UpLevel>("gameUpLevel");
    scenes.add<Finish>("gameFinish");
    scenes.add<ShowScore>("gameShowScore");
}

}  // namespace screens
