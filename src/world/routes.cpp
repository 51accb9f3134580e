/*
 * Maps the world's main-window clicks and message codes to their handlers. The three tables are
 * gathered into kWorldRoutes, whose middle table is left empty.
 */
#include "world/routes.h"

#include "world/ending.h"
#include "world/friend_nikki.h"
#include "world/friendpet.h"
#include "world/groups.h"
#include "world/journey.h"
#include "world/mofuman_nikki.h"
#include "world/trip.h"
#include "world/visits.h"

namespace mofu {

namespace {

// GoButton1 and Button3 through Button12 (no Button11) pass comparison categories 0..9. Their
// names must match the ones BuildKurabePanel gives the panel's buttons.
constexpr ClickRoute kClicks[] = {
    {"ItemFriend", ItemFriendClick},
    {"ItemMofuman", ItemMofumanClick},
    {"ItemGold", ItemGoldClick},
    {"AddressMenu", AddressMenuClick},
    {"PassMenu", PassMenuClick},
    {"OmukaeMenu", OmukaeMenuClick},
    {"GoButton1", [](Game& g) { KurabeButtonClick(g, 0); }},
    {"Button3", [](Game& g) { KurabeButtonClick(g, 1); }},
    {"Button4", [](Game& g) { KurabeButtonClick(g, 2); }},
    {"Button5", [](Game& g) { KurabeButtonClick(g, 3); }},
    {"Button6", [](Game& g) { KurabeButtonClick(g, 4); }},
    {"Button7", [](Game& g) { KurabeButtonClick(g, 5); }},
    {"Button8", [](Game& g) { KurabeButtonClick(g, 6); }},
    {"Button9", [](Game& g) { KurabeButtonClick(g, 7); }},
    {"Button10", [](Game& g) { KurabeButtonClick(g, 8); }},
    {"Button12", [](Game& g) { KurabeButtonClick(g, 9); }},
};

// Each entry sends an inclusive range of codes to one group handler, which receives the full code.
// For example, 163 goes to HomecomingGroup as 163. The entries are not kept in numeric order.
constexpr MessageRoute kMessages[] = {
    {34, 37, DepartureGroup},   {59, 59, DepartureGroup},    {80, 89, Group8},           {90, 139, AwayVisitGroup},
    {150, 159, AwayVisitGroup}, {160, 169, HomecomingGroup}, {170, 179, Group17},        {590, 649, HomeVisitGroup},
    {260, 269, TripGroup},      {280, 283, TripGroup},       {800, 854, FriendPetGroup},
};

}  // namespace

const Routes kWorldRoutes{kClicks, {}, kMessages};

}  // namespace mofu
