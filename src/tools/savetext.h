#pragma once
// A save file as text, for the inspector: every field, the header and the
// diary day by day.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "state/savefile.h"

namespace mofu {

struct SaveText {
  std::string Out;    // the listing
  std::string Error;  // why the file is not a good save; empty when it is
};

SaveText DescribeSave(const std::vector<uint8_t>& bytes);
// The file at `path`, read as the program reads a save; a file that cannot be
// read says why, as the program's box does.
SaveText DescribeSaveFile(const std::filesystem::path& path);

// The diary log as text; it ends at the log's length or at the entry that
// marks it full, whichever comes first.
std::string DiaryText(const std::array<uint8_t, kDiaryBytes>& log, int length);

}  // namespace mofu
