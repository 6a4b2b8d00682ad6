// Installs the one PC that pc() returns; only the machine that holds it does.
#pragma once

namespace quellmark {

class Pc;

void installPc(Pc* machine);

}  // namespace quellmark
