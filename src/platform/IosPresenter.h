#pragma once

#ifdef __OBJC__
#import <UIKit/UIKit.h>

// The view controller on top of the application's window, from which a system sheet or
// composer is presented; nil when the application has no window yet.
UIViewController* topIosViewController();
#endif
