#include "store/StoreFiles.h"
#include "views/frame/ovriMobile.h"
