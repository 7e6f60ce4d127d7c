#pragma once

// Everything a screen needs from the user data store.
#include "store/AcceptanceTest.h"
#include "store/AtomicCopy.h"
#include "store/Checkmark.h"
#include "store/Connection.h"
#include "store/DatabaseFiles.h"
#include "store/ListTable.h"
#include "store/PicturePaths.h"
#include "store/Row.h"
#include "store/StoreError.h"
#include "store/StoreFiles.h"
#include "store/TableSpec.h"
#include "store/VersionCheck.h"
