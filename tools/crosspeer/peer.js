// Times the npm crossword-layout-generator on the same word lists as crosstime, with the same
// output: size <n> lists <k> complete <c> microseconds <per layout>, in the main thread's processor
// time (the helper threads of node's garbage collector and compiler are not counted).
//
//   node peer.js [--min-seconds S] < lists.txt
'use strict';

const path = require('path');
const clg = require(path.join(__dirname, '..', 'node_modules', 'crossword-layout-generator'));

const args = process.argv.slice(2);
let minSeconds = 0.2;
for (let i = 0; i < args.length; ++i) {
    if (args[i] === '--min-seconds' && i + 1 < args.length) minSeconds = parseFloat(args[++i]);
    else { console.error('usage: node peer.js [--min-seconds S] < lists.txt'); process.exit(2); }
}

const bySize = new Map();
for (const line of require('fs').readFileSync(0, 'utf8').split('\n')) {
    const fields = line.trim().split(/\s+/);
    if (fields.length < 3) continue;
    const words = fields.slice(2);
    if (!bySize.has(words.length)) bySize.set(words.length, []);
    bySize.get(words.length).push(words);
}

// The generator logs a line per word it scores; that printing is not layout work, so it goes nowhere.
const print = console.log.bind(console);
console.log = () => {};

// Processor time of the main thread in seconds, from the scheduler's count in nanoseconds.
const schedstat = `/proc/self/task/${process.pid}/schedstat`;
function threadSeconds() {
    return Number(require('fs').readFileSync(schedstat, 'utf8').split(' ')[0]) / 1e9;
}

function layOut(words) {
    return clg.generateLayout(words.map((answer) => ({ clue: answer, answer })));
}

for (const size of [...bySize.keys()].sort((a, b) => a - b)) {
    const lists = bySize.get(size);
    let complete = 0;
    for (const words of lists) {
        const layout = layOut(words);  // also warms the code up before the timing
        if (layout.result.every((word) => word.orientation !== 'none')) ++complete;
    }
    let layouts = 0;
    let elapsed = 0;
    const start = threadSeconds();
    while (elapsed < minSeconds) {
        for (const words of lists) layOut(words);
        layouts += lists.length;
        elapsed = threadSeconds() - start;
    }
    print(`size ${size} lists ${lists.length} complete ${complete} microseconds ${(elapsed * 1e6 / layouts).toFixed(3)}`);
}
