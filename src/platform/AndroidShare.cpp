/*
 * Hands a file to Android's share chooser through JNI. The path becomes a content address first,
 * and a failure there ends the call before any intent exists. The address then travels in a SEND
 * intent with its type and a read grant, which is wrapped in the chooser that is finally started.
 */
#include "platform/AndroidShare.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJniEnvironment>
#include <QJniObject>
#include <QMimeDatabase>
#include <QtCore/qcoreapplication_platform.h>

namespace {
// Intent flags, as android.content.Intent defines them.
constexpr jint kGrantReadUriPermission = 0x00000001;
constexpr jint kNewTask = 0x10000000;

QJniObject javaString(const QString& text) {
    return QJniObject::fromString(text);
}
} // namespace

bool shareOnAndroid(const QString& path) {
    QJniEnvironment environment;
    const QJniObject context(QNativeInterface::QAndroidApplication::context());
    // Other apps may only read the file through a content: address. The manifest declares the
    // FileProvider under "<package>.qtprovider" with the documents folder among its paths, as
    // Qt's own opening of local files expects.
    const QString authority =
        context.callObjectMethod("getPackageName", "()Ljava/lang/String;").toString() +
        QStringLiteral(".qtprovider");
    const QJniObject file("java/io/File", "(Ljava/lang/String;)V",
                          javaString(path).object<jstring>());
    const QJniObject uri = QJniObject::callStaticObjectMethod(
        "androidx/core/content/FileProvider", "getUriForFile",
        "(Landroid/content/Context;Ljava/lang/String;Ljava/io/File;)Landroid/net/Uri;",
        context.object(), javaString(authority).object<jstring>(), file.object());
    // getUriForFile throws for a file outside the folders the provider declares, so such a path
    // ends here with false.
    if (environment.checkAndClearExceptions() || !uri.isValid())
        return false;

    QJniObject send("android/content/Intent", "(Ljava/lang/String;)V",
                    javaString(QStringLiteral("android.intent.action.SEND")).object<jstring>());
    send.callObjectMethod(
        "setType", "(Ljava/lang/String;)Landroid/content/Intent;",
        javaString(QMimeDatabase().mimeTypeForFile(path).name()).object<jstring>());
    send.callObjectMethod(
        "putExtra", "(Ljava/lang/String;Landroid/os/Parcelable;)Landroid/content/Intent;",
        javaString(QStringLiteral("android.intent.extra.STREAM")).object<jstring>(), uri.object());
    // The receiving application has no right of its own to the provider's address; this grant lets
    // it read that one file.
    send.callObjectMethod("addFlags", "(I)Landroid/content/Intent;", kGrantReadUriPermission);
    QJniObject chooser = QJniObject::callStaticObjectMethod(
        "android/content/Intent", "createChooser",
        "(Landroid/content/Intent;Ljava/lang/CharSequence;)Landroid/content/Intent;", send.object(),
        javaString(QFileInfo(path).fileName()).object<jstring>());
    // The flag belongs on the chooser, not on the intent inside it, because the chooser is what
    // startActivity receives.
    chooser.callObjectMethod("addFlags", "(I)Landroid/content/Intent;", kNewTask);
    context.callMethod<void>("startActivity", "(Landroid/content/Intent;)V", chooser.object());
    return !environment.checkAndClearExceptions();
}
