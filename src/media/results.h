#pragma once
// The answer of the pictures-and-sounds dialog to the slot that opened it.
// Program-wide: the slot names itself in PictureSource before it shows the
// dialog, the dialog's buttons fill the rest, and the slot applies them when
// the dialog has gone. ClearReturns (frmMain) empties all seven afterwards, so
// they are "" between two openings.

#include <string>

// The text of the slot that opened the dialog ("Usual Format", ...).
inline std::string PictureSource;
// The picture chosen since the dialog opened: full path and bare name.
inline std::string ReturnPicPath;
inline std::string ReturnPicName;
// The sound chosen since the dialog opened: full path and bare name.
inline std::string ReturnSoundPath;
inline std::string ReturnSoundName;
// ClearMarker while a Clear All is in force (no Add a Picture or Add a Sound after it).
inline std::string ReturnClearAll;
// ClearMarker while a Clear Sound is in force (no Add a Sound after it).
inline std::string ReturnClearSound;

// What the two flags hold when set. Never shown; compared for exact equality.
inline const std::string ClearMarker = "Clear";
