// The spelling dictionary's stems that are nouns, described by a grammar note and a few synonyms.
'use strict';

const { readLines, listWords, listEntries } = require('./files.js');
const { loadNounReader } = require('./morphology.js');

const mostSynonyms = 5;

// The game's keyboard has no Ё.
const onKeyboard = (word) => word.replaceAll('ё', 'е');
const isPlainWord = (word) => /^[а-яё]{2,}$/.test(word);

const readStems = () =>
  readLines('/usr/share/hunspell/ru_RU.dic')
    .map((line) => line.split('/')[0])
    .filter(isPlainWord);

// The spelling dictionary files ЧАСЫ under ЧАС, and СТОЛОВАЯ under СТОЛОВЫЙ.
function nounsFiledUnder(stem) {
  if (/[ыио]й$/.test(stem)) return ['ая', 'яя', 'ое', 'ее', 'ые'].map((ending) => stem.slice(0, -2) + ending);
  return ['ы', 'и'].map((ending) => stem.replace(/[аяоьй]$/, '') + ending);
}

// Each word's synonyms: those listed under it, then the words under which it is listed.
function readSynonyms() {
  const pairs = [];
  let head;
  for (const line of readLines('/usr/share/mythes/th_ru_RU_v2.dat')) {
    const [first, ...rest] = onKeyboard(line).split('|');
    if (!first.startsWith('(')) head = first;
    else if (first === '(синоним)') pairs.push(...rest.map((synonym) => [head, synonym]));
  }
  const synonyms = new Map();
  for (const [word, synonym] of [...pairs, ...pairs.map(([a, b]) => [b, a])])
    if (word !== synonym) synonyms.set(word, (synonyms.get(word) ?? new Set()).add(synonym));
  return synonyms;
}

function excludedWords() {
  const ordinary = listWords('russian-ordinary.txt');
  const suspects = require('naughty-words/ru.json').map(onKeyboard).filter((word) => !ordinary.has(word));
  return new Set([...suspects, ...listWords('russian-offensive.txt'), ...listWords('russian-not-words.txt')]);
}

// By their spelling on the keyboard. Of two nouns that Ё alone tells apart, the commoner stays.
function collectNouns(readNoun) {
  const excluded = excludedWords();
  const nouns = new Map();
  const stems = readStems();
  for (const spelling of new Set([...stems, ...stems.flatMap(nounsFiledUnder)])) {
    const word = onKeyboard(spelling);
    const noun = excluded.has(word) ? undefined : readNoun(spelling);
    if (noun && noun.formsInUse > (nouns.get(word)?.formsInUse ?? -1)) nouns.set(word, noun);
  }
  return nouns;
}

function genderOf(tag) {
  if (tag.Pltm) return 'Только множественное число';
  if (tag['Ms-f']) return 'Общий род';
  if (tag.masc) return 'Мужской род';
  if (tag.femn) return 'Женский род';
  return tag.neut ? 'Средний род' : 'Существительное';
}

function describe(tag, synonyms) {
  const note = [genderOf(tag), tag.anim && 'одушевлённое', tag.Fixd && 'не склоняется'].filter(Boolean).join(', ');
  if (synonyms.length === 0) return `${note}.`;
  return `${note}. ${synonyms.length === 1 ? 'Синоним' : 'Синонимы'}: ${synonyms.join(', ')}.`;
}

function rarityOf({ formsInUse }, inThesaurus) {
  if (formsInUse >= 3) return 0;
  if (formsInUse > 0) return 1;
  return inThesaurus ? 2 : 3;
}

async function entries() {
  const nouns = collectNouns(await loadNounReader());
  const thesaurus = readSynonyms();
  const added = listEntries('russian-added.txt');
  const isRare = (word) => Number(nouns.get(word).formsInUse === 0);

  const found = [...added].map(([word, description]) => ({ word, description, rarity: 1 }));
  for (const [word, noun] of nouns) {
    if (added.has(word)) continue;
    // Only our own nouns serve as synonyms, which keeps out other parts of speech and everything excluded.
    const synonyms = [...(thesaurus.get(word) ?? [])]
      .filter((synonym) => nouns.has(synonym))
      .sort((a, b) => isRare(a) - isRare(b))
      .slice(0, mostSynonyms);
    found.push({ word, description: describe(noun.tag, synonyms), rarity: rarityOf(noun, thesaurus.has(word)) });
  }
  return found;
}

module.exports = { entries };
