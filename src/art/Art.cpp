/*
 * Runs the registration functions of the art modules one after another, a call for each header
 * included below the first. It keeps no guard of its own, so a second call simply repeats every
 * registration.
 */
#include "art/Art.hpp"

#include "art/figures/BallArt.hpp"
#include "art/figures/BatsmanArt.hpp"
#include "art/hud/ControlsArt.hpp"
#include "art/screens/FlowArt.hpp"
#include "art/help/HelpArt.hpp"
#include "art/figures/MachineArt.hpp"
#include "art/screens/MenusArt.hpp"
#include "art/hud/NoticeArt.hpp"
#include "art/shop/ShopArt.hpp"
#include "art/stadium/StadiumArt.hpp"
#include "art/stadium/TiersArt.hpp"
#include "art/stadium/TvArt.hpp"

void Art::registerAll() {
    registerStadiumSymbols();
    registerTiersSymbols();
    registerControlsSymbols();
    registerBallSymbols();
    registerMachineSymbols();
    registerTvSymbols();
    registerBatsmanSymbols();
    registerMenusSymbols();
    registerFlowSymbols();
    registerHelpSymbols();
    registerShopSymbols();
    registerNoticeSymbols();
}
