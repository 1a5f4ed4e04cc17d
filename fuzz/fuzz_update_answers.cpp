// What the update check reads from the network: the appcast feed and the backend's application
// configuration (the lowest build allowed to run). Items that come out name a build and a usable
// archive address, and the newest one offered is really the newest above the running build.
#include "FuzzInput.h"
#include "FuzzSupport.h"

#include "App/Update/AppcastReader.h"
#include "App/Update/BuildNumber.h"
#include "Networking/AppConfigResponse.h"
#include "Networking/BackendJson.h"

namespace
{
void readAppcast(const QByteArray &xml, qint64 currentBuild)
{
    const AppcastReader::Result feed = AppcastReader::parse(xml);
    if (!feed.error.isEmpty())
        FUZZ_CHECK(feed.items.isEmpty());
    for (const AppcastItem &item : feed.items)
        FUZZ_CHECK(!item.version.isEmpty() && !item.displayVersion.isEmpty() && item.downloadURL.isValid());

    const auto newest = AppcastReader::newestAbove(feed.items, currentBuild);
    if (!newest)
        return;
    const auto newestBuild = BuildNumber::parse(newest->version);
    FUZZ_CHECK(newestBuild && *newestBuild > currentBuild && feed.items.contains(*newest));
    for (const AppcastItem &item : feed.items) {
        if (const auto build = BuildNumber::parse(item.version))
            FUZZ_CHECK(*build <= *newestBuild);
    }
}

void readAppConfig(const QByteArray &body)
{
    try {
        const AppConfigResponse config = AppConfigResponse::fromJson(BackendJson::parse(body));
        FUZZ_CHECK(!config.downloadURL || config.downloadURL->isValid());
    } catch (const JsonDecodeError &) {
    }
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    if (input.takeByte() & 1) {
        readAppConfig(input.takeRest());
    } else {
        const qint64 currentBuild = qint16(input.takeUInt16());
        readAppcast(input.takeRest(), currentBuild);
    }
    return 0;
}
