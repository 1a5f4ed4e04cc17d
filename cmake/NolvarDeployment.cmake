# Deployment settings: where the backend and the web sign-in live, and the build-time
# configuration values that stand in for the application's property list.
set(NOLVAR_BACKEND_URL "https://api.nolvar.app/" CACHE STRING "Backend base URL (overridden at run time by $NOLVAR_BACKEND_URL)")
set(NOLVAR_WEB_AUTH_URL "https://nolvar.app/" CACHE STRING "Web sign-in base URL (overridden at run time by $NOLVAR_WEB_AUTH_URL)")
# Product analytics events are posted to "track" under this host; the project token below decides
# whether any are sent at all.
set(NOLVAR_ANALYTICS_URL "https://api.mixpanel.com/" CACHE STRING "Product analytics ingestion base URL (overridden at run time by $NOLVAR_ANALYTICS_URL)")

# Credentials are never committed. Left unset, each keeps its unexpanded placeholder, which
# the configuration reader treats as absent and then falls back to the environment.
foreach(key NOLVAR_APP_SECRET NOLVAR_SENTRY_DSN NOLVAR_MIXPANEL_TOKEN NOLVAR_APPSFLYER_DEV_KEY NOLVAR_APPSFLYER_APP_ID)
    set(${key} "$(${key})" CACHE STRING "Build-time value of ${key}")
endforeach()

# The build's own number, sent with diagnostics so a report names the exact build.
set(NOLVAR_BUILD_NUMBER 1 CACHE STRING "Integer build number of this build")

# The Linux update feed and the Ed25519 public key its archives are signed with (base64). Left
# unset, the feed falls back to the backend's "linux/appcast.xml" and the updater reports that it
# needs setting up; the environment variables of the same names fill them at run time.
foreach(key NOLVAR_UPDATE_FEED_URL NOLVAR_UPDATE_PUBLIC_KEY NOLVAR_UPDATE_CHECK_INTERVAL)
    set(${key} "$(${key})" CACHE STRING "Deployment value of ${key}")
endforeach()
