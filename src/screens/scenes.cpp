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

void addScenes(game::Game& game) {
    game.addScene<Splash>("gameSplash");
    game.addScene<ShowNotification>("gameShowNotification");
    game.addScene<LanguageSelector>("gameLanguageSelector");
    game.addScene<PrivacityPolice>("gamePrivacityPolice");
    game.addScene<Rating>("goToRating");
    game.addScene<SignInWait>("gameGoogleSignIn");
    game.addScene<Title>("gameTitle");
    game.addScene<Setup>("gameSetup");
    game.addScene<NickName>("gameNickName");
    game.addScene<SelectMap>("gameSelectMap");
    game.addScene<Shop>("gameShopCars");
    game.addScene<Garage>("gameGarageCars");
    game.addScene<SelectMusic>("gameSelectMusic");
    game.addScene<UpLevel>("gameUpLevel");
    game.addScene<Finish>("gameFinish");
    game.addScene<ShowScore>("gameShowScore");
}

}  // namespace screens
