#pragma once

#include "common/result.h"
#include "console/posts/post_length.h"

// Where the posts go, as the shared settings file keeps it in the top-level key `postService`:
// `x`, `bluesky`, `mastodon`, `threads` or `none`.

struct ReadPostService {
    PostService service = PostService::X;
    Problem problem;
};

// The service the file names; X when it names none, and then also when it names something else,
// which the problem tells, naming the file and the key.
ReadPostService readPostService();

// Keeps the service in the file; true when it is written now. A problem is told by the shared
// settings, which write it as soon as they can.
bool writePostService(PostService service);
