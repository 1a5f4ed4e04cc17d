// The real key poster with its posting open to a test, which has no paste service to go through.
#pragma once

#include "Platform/Keys/XTestKeyPoster.h"

class OpenKeyPoster final : public XTestKeyPoster
{
public:
    using XTestKeyPoster::postKeyPair;
    using XTestKeyPoster::XTestKeyPoster;
};
