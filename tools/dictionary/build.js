// usage: node build.js russian|english FILE
//
// Writes one built-in dictionary, the same bytes every time. A language's module answers its entries as
// { word, description, rarity }, where the commonest words have rarity 0.
'use strict';

const crypto = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');

// Raise both when the words change: the settings screen shows the version.
const version = 1;
const date = '2026-01-01T00:00:00';

// Nothing longer can be traced on the board.
const longestWord = 25;

const languages = { russian: './russian.js', english: './english.js' };

const escapeXml = (text) => text.replaceAll('&', '&amp;').replaceAll('<', '&lt;').replaceAll('>', '&gt;');

// The robot plays the first word that fits. Commoner words go first so that it plays words people know, and equally
// common ones are shuffled so that it does not favour the start of the alphabet.
function inRobotOrder(entries) {
  const shuffleKey = (word) => crypto.createHash('sha256').update(word).digest().readUIntBE(0, 6);
  return entries
    .map((entry) => ({ ...entry, key: shuffleKey(entry.word) }))
    .sort((a, b) => b.word.length - a.word.length || a.rarity - b.rarity || a.key - b.key);
}

function toXml(entries) {
  const words = entries.map(
    ({ word, description }) => `<word><name>${word.toUpperCase()}</name><des>${escapeXml(description)}</des></word>\n`,
  );
  return `<?xml version="1.0" encoding="utf-8"?>\n<items ver="${version}" date="${date}">\n${words.join('')}</items>\n`;
}

async function main([language, file]) {
  if (!Object.hasOwn(languages, language) || !file) throw new Error('usage: node build.js russian|english FILE');
  const entries = await require(languages[language]).entries();
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(`${file}.tmp`, toXml(inRobotOrder(entries.filter(({ word }) => word.length <= longestWord))));
  fs.renameSync(`${file}.tmp`, file);
}

main(process.argv.slice(2)).catch((error) => {
  console.error(error.code === 'ENOENT' ? `${error.path} is missing: run tools/setup` : error);
  process.exitCode = 1;
});
