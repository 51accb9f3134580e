#pragma once
// How the program lives on a Linux desktop: the folder the pet lives in, the
// session's autostart entry and the display size.
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QString>

namespace mofu {

// The pet's folder. A folder that already holds a pet (a save or its backup)
// keeps it, so a pet started from a terminal stays where it was; otherwise the
// per-user data folder `dataHome`/mofuppi, created when missing. Falls back to
// `workingDir` when that folder cannot be made.
QString ChoosePetFolder(const QString& workingDir, const QString& dataHome);
// The same, for this user and this working directory.
QString PetFolder();
// Makes the pet's folder the working directory, where his files are looked
// up by name. Gives the folder his save is read from: that one also when it
// cannot be entered, so that the start says why his save cannot be read
// rather than beginning a new pet in the old working directory.
QString EnterPetFolder(const QString& petDir);

// The XDG autostart entry: its presence is the setting.
QString AutostartEntryPath();
bool AutostartEntryOn();
// Writes the entry (starting `program` in `petFolder`, so the session starts the
// same pet) or removes it. False when the file could not be written or removed.
bool WriteAutostartEntry(bool on, const QString& program, const QString& petFolder);
// An entry written under the program's old name is replaced by the entry under
// its own (starting `program` in the same folder), or just removed when it was
// off.
void RenameOldAutostartEntry(const QString& program);

// Where a window goes when redrawn at another size: `at` is where its frame's
// corner was, `inside` its new size, `frame` the desktop's frame around it. The
// far edges come back onto `room`, then the near ones, so its caption and close
// box stay reachable. Gives the place of its inside (the frame's corner plus the
// frame), which the desktop honours even for a window not shown yet.
QPoint InsideKeptOnScreen(QPoint at, QSize inside, const QMargins& frame, const QRect& room);

// Display size: MOFUPPI_SCALE, else the user's choice (1..3), else what
// the screen's pixel density asks for.
int ChosenDisplaySize();
void SaveDisplaySize(int size);

// Notes through the desktop's notification service: on unless turned off.
bool NotificationsChosen();
void SaveNotifications(bool on);

}  // namespace mofu
