#pragma once
// The kitchens' tables of cases are the test programs' shared ones.

#include "support/CaseTables.h"
