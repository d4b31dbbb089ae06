#pragma once
#include <ostream>

// Prints the terrain grid and the building catalogue as text tables.
void PrintTables(std::ostream& out);
