#include "platform/IosMessage.h"

#include "platform/IosPresenter.h"

#import <MessageUI/MessageUI.h>
#import <UIKit/UIKit.h>

// Dismisses the composer when the person sends or cancels; one for the whole application.
@interface OvriMessageComposeDelegate : NSObject <MFMessageComposeViewControllerDelegate>
@end

@implementation OvriMessageComposeDelegate
- (void)messageComposeViewController:(MFMessageComposeViewController*)controller
                 didFinishWithResult:(MessageComposeResult)result {
    (void)result;
    [controller dismissViewControllerAnimated:YES completion:nil];
}
@end

bool composeMessageOnIos(const QStringList& recipients, const QString& body) {
    if (![MFMessageComposeViewController canSendText])
        return false;
    UIViewController* presenter = topIosViewController();
    if (!presenter)
        return false;

    static OvriMessageComposeDelegate* delegate = [[OvriMessageComposeDelegate alloc] init];
    NSMutableArray<NSString*>* numbers = [NSMutableArray arrayWithCapacity:recipients.size()];
    for (const QString& recipient : recipients)
        [numbers addObject:recipient.toNSString()];
    MFMessageComposeViewController* composer = [[MFMessageComposeViewController alloc] init];
    composer.messageComposeDelegate = delegate;
    composer.recipients = numbers;
    composer.body = body.toNSString();
    [presenter presentViewController:composer animated:YES completion:nil];
    return true;
}
