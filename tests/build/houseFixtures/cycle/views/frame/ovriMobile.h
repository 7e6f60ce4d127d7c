#pragma once
class ScreenController;
