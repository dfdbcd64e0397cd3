#pragma once

namespace zelmar {

// The boxes beside the program, by the register they show.
enum class RegisterBox { RON, PQ, Stack, SP, PC, Flags, StReg, VS1Out, VU1Out };

}  // namespace zelmar
