#pragma once
// The pet: the saved words of the record, in file order, plus the run-time
// fields the windows share.
#include <array>
#include <cstdint>
#include <string>

namespace mofu {

// Word n of the record is the n-th entry. Unused18 is written 0 and never read.
// BattleLine (reserved, 0, in files without a battle under way) is the
// battle's line kept by a save taken while it waits for つぎへ.
// clang-format off
#define MOFU_PET_WORDS(X)                                                                              \
  X(SaveYear) X(SaveMonth) X(SaveDay) X(SaveHour) X(SaveMinute) X(Reserved5) X(BirthYear) X(BirthMonth) \
  X(BirthDay) X(DayCount) X(BedHour) X(BedMinute) X(WakeHour) X(WakeMinute) X(OutHour) X(OutMinute)    \
  X(BackHour) X(BackMinute) X(Unused18) X(NightOutMinute) X(NightBackMinute) X(VisitHour)              \
  X(VisitMinute) X(Visitor) X(VisitStep) X(VisitLines) X(RainToday) X(Nakayoshi) X(Kashikosa)         \
  X(Stamina) X(Power) X(Weight) X(Fullness) X(Reserved33) X(SameFoodCount) X(FoodChoice) X(LastFood)  \
  X(StudyToday) X(Reserved38) X(OnionVisits) X(QchanVisits) X(TamagoVisits) X(JinninVisits)           \
  X(KokkoVisits) X(SabonVisits) X(WeeklyPick) X(FarthestStage) X(JourneyCount) X(Cleared) X(Items)    \
  X(AtWork) X(CardBalance) X(CardWins) X(CardLosses) X(CardPace) X(Journey) X(JourneyStage)           \
  X(BattleLine) X(SaveWeekday)  X(TodayVisitor) X(FriendDiaryLevel) X(WakeUps) X(QuizSeed)             \
  X(PlayCount) X(Whereabouts) X(FriendDiaryUses) X(FriendDiaryUsedToday) X(RainTomorrow)              \
  X(WeatherHour) X(WeatherMinute) X(Reserved70) X(NoCatchUp) X(AlwaysOnTop) X(Clock12)                \
  X(RunDistance) X(ExerciseToday) X(VisitorIndex) X(StageHour) X(StageMinute) X(SlotTrips1)           \
  X(SlotTrips2) X(SlotTrips3) X(FriendTrip) X(StayUpLate) X(StayUpToggle) X(DiaryLength)              \
  X(DiaryToday) X(PocketMoney) X(DaysSinceStart) X(SlotMismatch1) X(SlotMismatch2) X(SlotMismatch3)   \
  X(TripToday) X(Impostor) X(ImpostorCount) X(DayWaterings) X(NightWaterings) X(FlowerStage)          \
  X(BloomDays) X(FlowerGrowth) X(DryDays) X(FlowerAsked) X(LastFlowerStage) X(Insomnia)               \
  X(WitherPoints) X(HolidayToday) X(HolidayTomorrow) X(KurabeFlags) X(FriendSeen) X(BigPineAsked)     \
  X(BgmOn) X(SeOn) X(PresentReceived) X(PresentWaiting)
// clang-format on

constexpr int kRecordWords = 256;
constexpr int kFieldWords = 114;  // words 0..113 hold fields; 114..251 are zero
constexpr int kDiaryBytes = 7168;
constexpr int kDiaryClosed = 7166;
constexpr int kNameCodeBytes = 64;

// Item bits.
enum ItemBit : int32_t {
  kItemScope = 0x01,
  kItemMap = 0x02,
  kItemStudyKun = 0x04,
  kItemCrystal = 0x08,
  kItemParasol = 0x10,
  kItemFriendDiary = 0x20,
  kItemMofuDiary = 0x40,
  kItemMedal = 0x80,
};

// Where the pet is (saved as a plain word).
enum Whereabouts : int32_t {
  kHome = 0,
  kOuting = 1,  // the daytime outing
  kAsleep = 2,
  kWalk = 3,  // walking the dog after 21:00
};

// The face the tick draws for the pet until the next line is said.
enum Expression : int {
  kFaceNormal = 0,  // by the hour and where he is
  kFaceHappy = 1,   // eating or glad, animated
  kFaceTired = 2,   // drawn for one tick only
  kFaceAngry = 3,
  kFaceHappyStill = 4,  // eating or glad, one picture
  kFaceSurprised = 5,
  kFaceSad = 6,
};

// How far the start has come.
enum StartupState : int {
  kStartNewPet = -2,  // a new pet, or a record that failed its check
  kStartIntro = -1,   // the story window is showing
  kStartIntroDone = 0,
  kStartNameEntry = 1,  // the name window is showing
  kStartRunning = 2,
  kStartLoaded = 4,  // a saved pet was read; the catch-up comes next
};

struct Pet {
#define MOFU_DECLARE(name) int32_t name = 0;
  MOFU_PET_WORDS(MOFU_DECLARE)
#undef MOFU_DECLARE

  // Run-time only.
  int Hour = 0, Minute = 0, Second = 0, Day = 1, Month = 0, Year = 100, Weekday = 0;
  int ShownHour = -1, ShownMinute = -1;
  int ShownNakayoshi = -1, ShownStamina = -1, ShownKashikosa = -1;
  int Night = 0;
  int AnimPhase = 0;
  int StartupState = kStartNewPet;
  int InTray = 0;
  // The latest minute the pet has lived through (minutes since 1970, local
  // time); -1 until the first tick. A clock jump is measured from it.
  long long LivedUntil = -1;
  bool ClockSetBack = false;  // until the clock has passed LivedUntil again
  // The date (days since 1970) on which a day last began; -1 unknown. A
  // wake-up drawn later that morning begins no second one.
  long long MorningBegunOn = -1;
  std::array<uint8_t, kNameCodeBytes> NameCode{};
  std::string UserName;  // UTF-8
  std::array<uint8_t, kDiaryBytes> DiaryLog{};

  // Talk engine.
  int MessageCode = 0;
  int8_t IdleCountdown = 30;
  bool QuestionOpen = false;
  int YesCode = 0, NoCode = 0, SilentCode = 0, IgnoreCount = 0;
  int Expression = 0;
  int TalkCount = 0;

  // Visits, journeys, games.
  int VisitTicks = 0;
  int PrankDay = 0;
  int Paused = 0;          // the battle's line, 1..14
  int JourneyDayFlag = 0;  // the journey's 7:00 new day has run
  int JourneyFail = 0;     // the last stage test: 0 passed, 1..10 why not, 11 the battle
  int VisitLine = 0, VisitAltCode = 0;
  int FriendArrival = 0;
  int TripMismatch = 0;  // the friend's pet and ours did not get on
  // An accepted おかえり password's item and result, until the pet has told
  // them (packed by PackUntoldTrip); kept in the save past the fields.
  int32_t UntoldTrip = 0;
  int FriendPetCode = 0;   // the visiting pet's next line
  int FriendPetAsked = 0;  // times its open question was put without an answer
  int GuestPose = 0;       // the visiting pet's picture: 0 plain, 1 displeased
  bool StudyOpen = false, CardsOpen = false, ExerciseOpen = false;
  int OpeningPage = 0;

  int32_t& Word(int n);
  int32_t Word(int n) const;
};

// Field names in word order, for tools that print a record.
extern const std::array<const char*, kFieldWords> kWordNames;

}  // namespace mofu
