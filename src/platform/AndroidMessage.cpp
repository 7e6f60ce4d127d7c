/*
 * Builds an Android SENDTO intent through JNI and starts it from the application's context. The
 * address and text go in first, then the package manager is asked who handles the finished intent,
 * and only a valid answer leads to the start. False comes back when no handler is found or an
 * exception is pending at either check.
 */
#include "platform/AndroidMessage.h"

#include <QJniEnvironment>
#include <QJniObject>
#include <QtCore/qcoreapplication_platform.h>

namespace {
constexpr jint kNewTask = 0x10000000; // android.content.Intent.FLAG_ACTIVITY_NEW_TASK

QJniObject javaString(const QString& text) {
    return QJniObject::fromString(text);
}
} // namespace

bool composeMessageOnAndroid(const QString& smstoAddress, const QString& body) {
    QJniEnvironment environment;
    const QJniObject context(QNativeInterface::QAndroidApplication::context());
    const QJniObject uri = QJniObject::callStaticObjectMethod(
        "android/net/Uri", "parse", "(Ljava/lang/String;)Landroid/net/Uri;",
        javaString(smstoAddress).object<jstring>());
    QJniObject compose(
        "android/content/Intent", "(Ljava/lang/String;Landroid/net/Uri;)V",
        javaString(QStringLiteral("android.intent.action.SENDTO")).object<jstring>(),
        uri.object());
    // The text goes as an extra, not in the address, so that no part of it is parsed as one.
    compose.callObjectMethod("putExtra",
                             "(Ljava/lang/String;Ljava/lang/String;)Landroid/content/Intent;",
                             javaString(QStringLiteral("sms_body")).object<jstring>(),
                             javaString(body).object<jstring>());
    // Android refuses startActivity from a context that is not an activity unless this flag is
    // set.
    compose.callObjectMethod("addFlags", "(I)Landroid/content/Intent;", kNewTask);
    const QJniObject manager =
        context.callObjectMethod("getPackageManager", "()Landroid/content/pm/PackageManager;");
    const QJniObject handler = compose.callObjectMethod(
        "resolveActivity",
        "(Landroid/content/pm/PackageManager;)Landroid/content/ComponentName;", manager.object());
    // resolveActivity gives null when no application matches, which makes the handler invalid, so
    // nothing is started.
    if (environment.checkAndClearExceptions() || !handler.isValid())
        return false;
    context.callMethod<void>("startActivity", "(Landroid/content/Intent;)V", compose.object());
    return !environment.checkAndClearExceptions();
}
