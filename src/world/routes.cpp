#include "world/routes.h"

#include "world/ending.h"
#include "world/friend_nikki.h"
#include "world/groups.h"
#include "world/journey.h"
#include "world/mofuman_nikki.h"
#include "world/visits.h"

namespace mofu {

namespace {

constexpr ClickRoute kClicks[] = {
    {"ItemFriend", ItemFriendClick},
    {"ItemMofuman", ItemMofumanClick},
    {"ItemGold", ItemGoldClick},
};

constexpr MessageRoute kMessages[] = {
    {34, 37, DepartureGroup},   {59, 59, DepartureGroup},    {80, 89, Group8},    {90, 139, AwayVisitGroup},
    {150, 159, AwayVisitGroup}, {160, 169, HomecomingGroup}, {170, 179, Group17}, {590, 649, HomeVisitGroup},
};

}  // namespace

const Routes kWorldRoutes{kClicks, {}, kMessages};

}  // namespace mofu
