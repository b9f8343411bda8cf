// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a whole file so that a failure never leaves half a file behind and never harms what
// was there: the content goes into a file without a name in the target's folder, which gets its
// name, or replaces the target, only once every byte is written and synced, so that not even a
// kill leaves a temporary file behind. An existing file that this user may not write is refused,
// never replaced (root keeps off files that nobody may write). Every step is checked; the result
// is the system's error number.

#include <string>
#include <string_view>

namespace numerilo {

enum class ExistingTarget {
    // Something that is not a regular file (a named pipe, a device) is written into directly,
    // as "cat > target" does; a symbolic link is followed, and the file it leads to is
    // replaced, but only when the link is this user's own or lies in a folder that not every
    // user may write into (else ELOOP). The tools' output files.
    WriteInto,
    // Only a regular file is replaced; a symbolic link or any other kind of file in the way
    // fails with EEXIST, a folder with EISDIR. The desktop shortcut.
    RegularOnly,
};

// Writes content as the whole file at path. mode: the permissions of a new file (the process's
// umask applies) and of one that replaces an existing file when keepMode is false; with keepMode
// an existing file keeps its own. Returns 0 on success, else the error number; on failure a file
// that was there is left as it was and no temporary file remains.
int writeWholeFile(const std::string& path, std::string_view content, ExistingTarget existing,
                   unsigned mode = 0666, bool keepMode = true);

// Writes all of content to an open descriptor (standard output, say), retrying after
// interruptions. Returns 0 or the error number.
int writeAll(int fd, std::string_view content);

// Flushes standard output and reports its error number, 0 when everything written reached it.
int flushStandardOutput();

// For programs that write to standard output: SIGPIPE is ignored, so that a reader that went
// away (a closed pipe) fails the write with EPIPE instead of ending the process silently; and at
// exit standard output is flushed and checked: when anything failed to reach it, the program
// names the error on standard error ("<program>: kann die Standardausgabe nicht schreiben: ...")
// and ends with status 2.
void checkStandardOutputAtExit(const std::string& program);

// A short German description of a write error for the user's messages.
std::string writeErrorText(int error);

// A write beyond the file-size limit fails with EFBIG instead of ending the process, so that
// it is reported and cleaned up like any other failed write.
void reportFileSizeLimitAsError();

// True when text is well-formed UTF-8 (no overlong forms, surrogates or values above U+10FFFF).
bool isValidUtf8(std::string_view text);

} // namespace numerilo
