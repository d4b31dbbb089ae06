// Control: a sim file sees its own layer and the layers below it; this must build.
#include "base/float_chars.h"
#include "persist/labels.h"
#include "rules/resources.h"
#include "sim/colony.h"
