// Russian nouns as the OpenCorpora dictionary of the package az knows them.
'use strict';

const path = require('node:path');
const { promisify } = require('node:util');
const Az = require('az');

const folder = path.join(path.dirname(require.resolve('az/package.json')), 'dicts');

// Names, surnames, patronymics, places, organisations, trademarks, abbreviations and initials.
const notCommonNoun = ['Name', 'Surn', 'Patr', 'Geox', 'Orgn', 'Trad', 'Abbr', 'Init'];

// By default az also guesses at unknown words and forgives doubled letters.
const exactLookup = { parsers: ['Dictionary'], stutter: 0, typos: 0 };

const isBaseForm = ({ tag, formIdx }) =>
  tag.NOUN && formIdx === 0 && tag.nomn && (tag.sing || tag.Pltm) && !notCommonNoun.some((mark) => tag[mark]);

// Answers a function from a word to { tag, formsInUse }, or to undefined when it is no common noun in its base form.
// There are no frequencies here, but the number of a noun's forms that the corpus holds grows with its frequency.
async function loadNounReader() {
  await promisify(Az.Morph.init)(folder);
  const corpus = await promisify(Az.DAWG.load)(path.join(folder, 'p_t_given_w.intdawg'), 'int');

  function formsInUse(parse) {
    const forms = Array.from({ length: parse.formCnt }, (_, index) => parse.inflect(index));
    return new Set(forms.filter((form) => corpus.findAll(`${form}:${form.tag}`).length > 0).map(String)).size;
  }

  return (word) =>
    Az.Morph(word, exactLookup)
      .filter(isBaseForm)
      .map((parse) => ({ tag: parse.tag, formsInUse: formsInUse(parse) }))
      .sort((a, b) => b.formsInUse - a.formsInUse)[0];
}

module.exports = { loadNounReader };
