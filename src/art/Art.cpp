#include "art/Art.hpp"

#include "art/BallArt.hpp"
#include "art/BatsmanArt.hpp"
#include "art/ControlsArt.hpp"
#include "art/FlowArt.hpp"
#include "art/HelpArt.hpp"
#include "art/MachineArt.hpp"
#include "art/MenusArt.hpp"
#include "art/NoticeArt.hpp"
#include "art/ShopArt.hpp"
#include "art/StadiumArt.hpp"
#include "art/TiersArt.hpp"
#include "art/TvArt.hpp"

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
