// The shell's sound: the libraries behind it are loaded only once a sound is
// wanted, and music without a device is silent rather than missing.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "ui/audio.h"

namespace mofu {
namespace {

bool Mapped(const char* library) {
  QFile maps("/proc/self/maps");
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

constexpr const char* kSoundLibraries[] = {"libfluidsynth", "libQt6Multimedia"};

TEST(Sound, TheLibrariesStayUnloadedUntilASoundIsWanted) {
  // ctest runs each test in a process of its own; the rest of the shell never plays a sound.
  for (const char* lib : kSoundLibraries) ASSERT_FALSE(Mapped(lib)) << lib << " was loaded at the start";
  QTemporaryDir dir;
  Audio audio;
  // Nothing that can be played loads anything.
  EXPECT_FALSE(audio.PlayMidi(dir.filePath("Day.mid")));
  audio.PlayWave("");
  audio.StopMidi();
  EXPECT_FALSE(audio.Loaded());
  for (const char* lib : kSoundLibraries) EXPECT_FALSE(Mapped(lib)) << lib;

  // Effects switched on: loaded soon after, not inside the click that asked.
  audio.Prepare();
  EXPECT_FALSE(audio.Loaded());
  EXPECT_TRUE(QTest::qWaitFor([&] { return audio.Loaded(); }, 10000));
  for (const char* lib : kSoundLibraries) EXPECT_TRUE(Mapped(lib)) << lib;
}

TEST(Sound, MusicThatExistsIsPlayedOrSilentNeverMissing) {
  Audio audio;
  EXPECT_TRUE(audio.PlayMidi(MOFUPPI_TREE_ASSETS "/music/Day.mid"));
  EXPECT_TRUE(audio.Loaded());
  audio.StopMidi();
}

}  // namespace
}  // namespace mofu
