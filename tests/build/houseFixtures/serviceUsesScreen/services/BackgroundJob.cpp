#include "services/BackgroundJob.h"
#include "views/frame/ovriMobile.h"
