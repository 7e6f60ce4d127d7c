#include "platform/IosShare.h"

#include "platform/IosPresenter.h"

#import <UIKit/UIKit.h>

bool shareOnIos(const QString& path) {
    UIViewController* presenter = topIosViewController();
    if (!presenter)
        return false;

    NSURL* file = [NSURL fileURLWithPath:path.toNSString()];
    UIActivityViewController* sheet =
        [[UIActivityViewController alloc] initWithActivityItems:@[ file ]
                                          applicationActivities:nil];
    // On an iPad the sheet is a popover and needs an anchor: the middle of the window.
    sheet.popoverPresentationController.sourceView = presenter.view;
    sheet.popoverPresentationController.sourceRect = CGRectMake(
        CGRectGetMidX(presenter.view.bounds), CGRectGetMidY(presenter.view.bounds), 0, 0);
    [presenter presentViewController:sheet animated:YES completion:nil];
    return true;
}
