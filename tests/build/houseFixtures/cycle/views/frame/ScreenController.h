#pragma once
class OvriMobile;
