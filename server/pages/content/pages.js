// The file input's own texts would be in the browser's language, so the page names the chosen file itself.
for (const picker of document.querySelectorAll(".picker")) {
  picker.addEventListener("change", () => {
    const chosen = picker.form.querySelector(".chosen");
    if (picker.files.length > 0)
      chosen.textContent = chosen.dataset.named + picker.files[0].name;
  });
}
