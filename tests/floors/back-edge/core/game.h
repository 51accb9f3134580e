#pragma once
// A context that reaches up into the program: the floor check must refuse it.
#include "core/form.h"
#include "program/program.h"
