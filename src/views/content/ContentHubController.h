#pragma once

#include "views/frame/IconScreenController.h"

// The basic-preparedness hub: an icon screen whose back key also deletes the staged pages.
class ContentHubController : public IconScreenController {
    Q_OBJECT
    QML_ELEMENT

public:
    using IconScreenController::IconScreenController;

    bool keyDown(Key key) override;
};
