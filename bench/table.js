// Prints the benchmarks' figures beside their goals, from the JSON files of Google Benchmark that are its arguments.
// Each goal is fixed or comes from a baseline measured in the same run. Exits with 1 when a figure falls short.
const fs = require("fs");

// By name without the run's options: "atRest/firstScreen", "robot/lang:0/side:5/diagonal:0".
const runs = new Map();
for (const file of process.argv.slice(2)) {
  try {
    for (const run of JSON.parse(fs.readFileSync(file, "utf8")).benchmarks)
      runs.set(run.name.replace(/\/(iterations:\d+|manual_time|real_time)/g, ""), run);
  } catch (error) {
    console.error(`${file}: ${error.message}`);
  }
}

const round = (value) =>
  Math.abs(value) >= 100 ? Math.round(value).toLocaleString("en") : String(Number(value.toPrecision(3)));
const milliseconds = (run) => run.real_time * { ns: 1e-6, us: 1e-3, ms: 1, s: 1e3 }[run.time_unit];

const rows = [];
// `measure` gives the figure from the benchmark's run, and `goal` gives its relation to a limit, with the baseline
// that set the limit.
function figure(label, name, unit, measure, goal) {
  const run = runs.get(name);
  if (!run) return rows.push([label, "missing", "", "NO"]);
  if (run.error_occurred) return rows.push([label, "failed", run.error_message, "NO"]);
  const value = measure(run);
  const [relation, limit, baseline] = goal(run);
  const meets = relation === "≤" ? value <= limit : value >= limit;
  const limitText = `${relation} ${round(limit)}${unit}${baseline ? ` (${baseline})` : ""}`;
  rows.push([label, round(value) + unit, limitText, meets ? "yes" : "NO"]);
}
const atMost = (limit, baseline) => ["≤", limit, baseline];
const atLeast = (limit, baseline) => ["≥", limit, baseline];
const languages = ["Russian", "English"];
const withinEmpty = (run) => atMost(run.empty_MB + 60, `empty window ${round(run.empty_MB)} + 60`);
// Flat: what a game leaves behind is freed, so that memory grows by a few megabytes at most.
const flat = () => atMost(5);

figure("main menu: first frame", "firstFrame", " ms", (run) => run.game_ms,
  (run) => atMost(2 * run.empty_ms, `2 × empty window ${round(run.empty_ms)}`));
figure("main menu at rest: core", "atRest/firstScreen", "%", (run) => run.cpu_percent, () => atMost(1));
figure("main menu at rest: resident", "atRest/firstScreen", " MB", (run) => run.resident_MB, withinEmpty);
figure("after 1 game: resident", "manyGames", " MB", (run) => run.game1_MB, withinEmpty);
figure("after 50 games: resident", "manyGames", " MB", (run) => run.game50_MB, withinEmpty);
figure("after 50 games: growth since game 1", "manyGames", " MB", (run) => run.game50_MB - run.game1_MB, flat);
figure("after 50 games: growth since game 25", "manyGames", " MB", (run) => run.game50_MB - run.game25_MB, flat);
figure("still scene: frames in 5 s", "atRest/stillScene", "", (run) => run.frames, () => atMost(0));
figure("still scene: core", "atRest/stillScene", "%", (run) => run.cpu_percent, () => atMost(1));
figure("1,000 nodes, 100 moving: update and draw list", "frameOf1000Nodes", " ms", milliseconds, () => atMost(1));
for (const [lang, language] of languages.entries())
  for (const side of [5, 9])
    for (const diagonal of [0, 1])
      figure(`robot, ${language} ${side}×${side}${diagonal ? " diagonal" : ""}: speed-up`,
        `robot/lang:${lang}/side:${side}/diagonal:${diagonal}`, "×", (run) => run.speedup,
        (run) => atLeast(10, `plain ${round(run.plain_ms)} ms a move`));
for (const [lang, language] of languages.entries())
  figure(`${language} dictionary: load`, `dictionaryLoad/lang:${lang}`, " ms", (run) => run.load_ms,
    (run) => atMost(5 * run.parse_ms, `5 × bare parse ${round(run.parse_ms)}`));
figure("crowded game: tracing frame, p99", "tracingFrame", " ms", (run) => run.p99_ms, () => atMost(2));
figure("crowded game: new state frame, p99", "newStateFrame", " ms", (run) => run.p99_ms, () => atMost(8));
figure("crowded game: accepted word frame, p99", "acceptedWordFrame", " ms", (run) => run.p99_ms, () => atMost(8));
// The static page asks nothing of the game, so its p99 is the wait that every request meets in that run: a busy machine
// raises both, and the game's own work shows as the difference.
for (const players of [10000, 20000]) {
  const name = `steadyPlay/players:${players}/connections:10000`;
  const label = `server, ${players.toLocaleString("en")} players`;
  figure(`${label}: errors`, name, "", (run) => run.errors, () => atMost(0));
  figure(`${label}: p99`, name, " ms", (run) => run.p99_ms, () => atMost(20));
  figure(`${label}: p99 beside a static page`, name, " ms", (run) => run.p99_ms,
    (run) => atMost(3 * run.page_p99_ms, `3 × the page's ${round(run.page_p99_ms)} ms`));
  figure(`${label}: peak memory`, name, " MB", (run) => run.peak_MB, () => atMost(15 * players / 1000 + 150));
}
const crowded = "crowdedPlay/players:40000/connections:10000";
figure("server, twice the capacity: errors", crowded, "", (run) => run.errors, () => atMost(0));
figure("server, twice the capacity: seated p99", crowded, " ms", (run) => run.seated_p99_ms, () => atMost(100));
figure("server, twice the capacity: newcomers turned away", crowded, "", (run) => run.turned_away, () => atLeast(1));
figure("server, twice the capacity: newcomers' p99", crowded, " ms", (run) => run.newcomer_p99_ms, () => atMost(100));
figure("server flat out: errors", "flatOut", "", (run) => run.errors, () => atMost(0));
figure("server flat out: table polls a second", "flatOut", "", (run) => run.polls_per_s,
  (run) => atLeast(run.pages_per_s / 3, `static page ${round(run.pages_per_s)} / 3`));

const header = ["figure", "measured", "baseline", "meets"];
const widths = header.map((_, column) => Math.max(...[header, ...rows].map((row) => row[column].length)));
const line = (row) => `| ${row.map((cell, column) => cell.padEnd(widths[column])).join(" | ")} |`;
console.log([line(header), line(widths.map((width) => "-".repeat(width))), ...rows.map(line)].join("\n"));
process.exitCode = rows.some((row) => row[3] !== "yes") ? 1 : 0;
