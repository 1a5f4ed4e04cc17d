/*
 * Defines the workspace's logging category; debug messages are off by default.
 */
#include "Platform/Workspace/WorkspaceLogging.h"

Q_LOGGING_CATEGORY(lcWorkspace, "nolvar.workspace", QtInfoMsg)
