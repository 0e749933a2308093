#pragma once

// Where the posts go, which decides how their length is counted and where they are split
// (console/posts/post_length.h holds each service's rule).
enum class PostService { X, Bluesky, Mastodon, Threads, None };
