// wrenfield-native-host: the native-messaging host the browser and mail extensions start. Its arguments
// (the calling extension's origin or manifest) are the browser's and are not used: nothing from outside
// chooses what runs here.

#include "foundation/product/product_record.h"
#include "plugin-server/native-host/native_messaging.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <memory>

#include <fcntl.h>

namespace {

// A browser may hand the host non-blocking pipes. The host starts before the extension writes its first
// request, so a read would find nothing and be taken for the end of the input, ending the host with the
// request unanswered. Its reads and writes wait instead.
void waitOnPipe(int descriptor) {
    const int flags = ::fcntl(descriptor, F_GETFL);
    if (flags != -1 && (flags & O_NONBLOCK)) ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("wrenfield-native-host"));
    waitOnPipe(0);
    waitOnPipe(1);
    QFile input;
    QFile output;
    if (!input.open(stdin, QIODevice::ReadOnly | QIODevice::Unbuffered) ||
        !output.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered))
        return 2;
    std::unique_ptr<wf::TMarlowenExtClient> client;
    wf::TNativeHost host([&client](const QString& member, const QJsonValue& value) {
        if (!client || !client->IsConnected()) {
            client = std::make_unique<wf::TMarlowenExtClient>();
            QString error;
            if (!client->Connect(error)) {
                client.reset();
                wf::TExtCallResult failed;
                failed.Status = wf::TExtStatus::Error;
                failed.Message = error;
                return failed;
            }
        }
        return client->Call(member, value);
    });
    const int status = host.Run(input, output);
    if (status != 0) std::fprintf(stderr, "wrenfield-native-host: %s\n", qPrintable(host.ErrorText()));
    return status;
}
