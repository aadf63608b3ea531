#pragma once
// Case databases for the main window's tests, written through the program's
// own storage layer.
#include <string>
#include <vector>

#include "storage/casetable.h"

// A case database file holding the given cases (in insertion order, ids 1, 2, ...).
void WriteCaseDatabase(const std::string &file, const std::vector<CaseTable::CaseFields> &cases);
