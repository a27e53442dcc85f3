// Reads the nouns of WordNet's database files.
'use strict';

const { readLines } = require('./files.js');

const folder = '/usr/share/wordnet';

// The licence at the top of each file is indented.
const records = (name) => readLines(`${folder}/${name}`).filter((line) => !line.startsWith(' '));

// The examples follow the definition in quotes; a short quotation inside it stays.
const examples = /([;:,]\s*(e\.g\.,? )?"|\s"[^"]{20,}").*$/;
const withoutExamples = (gloss) => gloss.replace(examples, '').replace(/[;:\s]+$/, '');

// By offset: { words, definition, usages }, the usages being names such as "slang".
function readSenses() {
  const senses = new Map();
  for (const line of records('data.noun')) {
    const [head, gloss] = line.split(' | ');
    const fields = head.split(' ');
    senses.set(fields[0], {
      words: Array.from({ length: parseInt(fields[3], 16) }, (_, i) => fields[4 + 2 * i]),
      definition: withoutExamples(gloss),
      usages: [...head.matchAll(/;u (\d+) n/g)].map((match) => match[1]),
    });
  }
  for (const sense of senses.values()) sense.usages = sense.usages.map((offset) => senses.get(offset).words[0]);
  return senses;
}

// Each noun's senses, the commonest first. Senses in which it is written with a capital are left out.
function readNouns() {
  const senses = readSenses();
  const nouns = new Map();
  for (const line of records('index.noun')) {
    const fields = line.trim().split(' ');
    const [word, , count] = fields;
    const own = fields.slice(-count).map((offset) => senses.get(offset)).filter(({ words }) => words.includes(word));
    if (own.length > 0) nouns.set(word, own);
  }
  return nouns;
}

// How often WordNet's sample texts use each word: { asNoun, inAll }.
function readUses() {
  const uses = new Map();
  for (const line of records('cntlist.rev')) {
    const [, word, partOfSpeech, count] = line.match(/^(.*)%(\d)\S* \d+ (\d+)/);
    const { asNoun = 0, inAll = 0 } = uses.get(word) ?? {};
    uses.set(word, { asNoun: asNoun + (partOfSpeech === '1' ? Number(count) : 0), inAll: inAll + Number(count) });
  }
  return uses;
}

module.exports = { readNouns, readUses };
