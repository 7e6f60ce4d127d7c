#include "views/frame/ScreenController.h"
#include "views/frame/ovriMobile.h"
