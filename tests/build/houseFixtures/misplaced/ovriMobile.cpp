#include "ovriMobile.h"
