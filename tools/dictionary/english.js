// WordNet's nouns that SCOWL also holds, described by their first senses.
'use strict';

const { readLines, listWords, listEntries } = require('./files.js');
const wordnet = require('./wordnet.js');

// SCOWL sorts words into levels by how many people know them.
const scowlLevels = [10, 20, 35, 40, 50, 55, 60, 70];
const mostSenses = 3;
// A further sense is added only while the description still fits a dialog at a glance.
const comfortableLength = 240;

const offensiveUsages = ['obscenity', 'ethnic_slur', 'disparagement'];
const offensiveDefinition = new RegExp(
  [
    /(offensive|disparaging|obscene|vulgar|insulting) (slang|term|name|word)/,
    /derogatory|pejorative|terms? of abuse|slur\)|slang for sex|informal terms? for .*(sex|penis|genital|breast)/,
    /considered offensive|intercourse for money|promiscuous sex|slang term for a woman|for attractive young women/,
    /person of French descent|testicles \(/,
  ]
    .map(({ source }) => source)
    .join('|'),
  'i',
);

// CAFÉ is CAFE on the board.
const withoutAccents = (word) => word.normalize('NFD').replace(/\p{Mark}/gu, '');

function readLevels() {
  const levels = new Map();
  for (const level of scowlLevels)
    for (const variety of ['english', 'american', 'british'])
      for (const word of readLines(`/usr/share/dict/scowl/${variety}-words.${level}`).map(withoutAccents))
        if (!levels.has(word)) levels.set(word, level);
  return levels;
}

const isOffensive = ({ usages, definition }) =>
  usages.some((usage) => offensiveUsages.includes(usage)) || offensiveDefinition.test(definition);

function offensiveWords(nouns) {
  const ordinary = listWords('english-ordinary.txt');
  const marked = [...nouns.keys()].filter((word) => isOffensive(nouns.get(word)[0]));
  const suspects = [...marked, ...require('naughty-words/en.json')].filter((word) => !ordinary.has(word));
  return new Set([...suspects, ...listWords('english-offensive.txt')]);
}

// A later sense that the word shares with an offensive word is nearly always that word's slang.
const decentSenses = (senses, offensive) =>
  senses.filter((sense, i) => !isOffensive(sense) && (i === 0 || !sense.words.some((word) => offensive.has(word))));

function sentence(definition) {
  const text = definition.replace(/`([^`']*)'/g, '‘$1’').replaceAll('`', '‘').replace(/\s+/g, ' ');
  return text[0].toUpperCase() + text.slice(1) + (/[.!?]$/.test(text) ? '' : '.');
}

function describe(senses) {
  const shown = senses.slice(0, mostSenses).map(({ definition }) => sentence(definition));
  while (shown.length > 1 && shown.join('').length > comfortableLength) shown.pop();
  return shown.length === 1 ? shown[0] : shown.map((text, i) => `${i + 1}. ${text}`).join(' ');
}

// HAVE, GOING and EYES are common words, but few would think of them as a dictionary's nouns.
function isUnlikelyNoun(word, { asNoun, inAll }, nouns) {
  const isPlural = /[^s]s$/.test(word) && nouns.has(word.slice(0, -1));
  const isParticiple = word.length > 5 && /(ing|[^e]ed)$/.test(word) && asNoun < 3;
  return isPlural || isParticiple || (inAll >= 5 && asNoun * 10 < inAll);
}

function rarityOf(level, uses, unlikely) {
  if (level > 60) return 4;
  if (level > 50 || unlikely) return 3;
  if (level > 35) return 2;
  return uses.asNoun > 0 ? 0 : 1;
}

function entries() {
  const nouns = wordnet.readNouns();
  const allUses = wordnet.readUses();
  const levels = readLevels();
  const offensive = offensiveWords(nouns);
  const notWords = listWords('english-not-words.txt');
  const added = listEntries('english-added.txt');

  const found = [...added].map(([word, definition]) => ({ word, description: sentence(definition), rarity: 1 }));
  for (const [word, allSenses] of nouns) {
    if (!/^[a-z]{2,}$/.test(word) || !levels.has(word)) continue;
    const senses = decentSenses(allSenses, offensive);
    if (senses.length === 0 || offensive.has(word) || notWords.has(word) || added.has(word)) continue;
    const uses = allUses.get(word) ?? { asNoun: 0, inAll: 0 };
    const rarity = rarityOf(levels.get(word), uses, isUnlikelyNoun(word, uses, nouns));
    found.push({ word, description: describe(senses), rarity });
  }
  return found;
}

module.exports = { entries };
