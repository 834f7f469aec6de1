#pragma once

#include <functional>

// Runs `work(chunk)` once for every chunk 0 .. count-1, spread over as many threads as the
// process has cores it may run on (the calling one among them), and returns when all are done.
// Calls running at once share that one budget: together they never start more threads than the
// cores, beyond one calling thread each.
// Chunks are handed out in order, so a caller that joins their results by chunk number gets
// the same result on any number of processors. An exception of a chunk is thrown again here,
// after the others ended.
void RunChunks(int count, const std::function<void(int chunk)>& work);
