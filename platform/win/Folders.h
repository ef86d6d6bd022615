// The folders a program works in:
// - the program folder: the executable's folder, holding the read-only files shipped beside it
//   ($DISC_PROGRAM_FOLDER instead, for tests and staged runs);
// - the user folder: a writable folder of the user that overlays the program folder. Where the
//   original wrote into its own program folder (workstation files, caches, generated pages) the
//   writes land here, and reads look here first and then in the program folder; the path helper
//   (Paths.h) does that for every file routine. $DISC_USER_FOLDER, else
//   $XDG_DATA_HOME/disc/<program name>/ (~/.local/share/disc/<program name>/);
// - the temporary folder: private to the user and to this process (mode 0700), made on first use
//   under $TMPDIR and removed with everything in it when the process ends.
// All three are absolute, end with a slash and are read again from the environment at each call.
#pragma once

#include <string>

std::string ProgramFolder();
// The executable's file name without its folder ("marnova").
std::string ProgramName();
std::string UserFolder();
std::string TempFolder();
