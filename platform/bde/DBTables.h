// The database layer in one include: databases by name, queries, tables and their fields, and
// the data sources through which controls show them.
#pragma once

#include "bde/DataSet.h"
#include "bde/DataSource.h"
#include "bde/Database.h"
#include "bde/DatabaseFile.h"
#include "bde/Field.h"
#include "bde/Query.h"
#include "bde/Table.h"
#include "rtl/Exceptions.h"  // EDatabaseError
