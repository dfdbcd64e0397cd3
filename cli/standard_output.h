#pragma once

#include <iosfwd>

namespace zelmar {

// A standard stream the runner was started without (`>&-`) is held by a
// descriptor that cannot be written, so that no file the run opens takes
// its place and receives what was meant for the terminal.
void HoldClosedStandardStreams();

// `status`, unless what the run printed could not all be written (a full
// disk, `> /dev/full`, a closed output): that is said on `err` and the run
// ends with exit_status::OutputLost.
int StatusAfterOutput(int status, std::ostream& out, std::ostream& err);

}  // namespace zelmar
