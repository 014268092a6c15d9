/* Loads the library as a suite would, and asks its services from two threads at once. */

#include <dlfcn.h>
#include <pthread.h>
#include <qarv/qarv.h>
#include <stdio.h>

static void* library;

/* POSIX promises that this cast works; ISO C does not. */
#define EXPORT(name) (__extension__(__typeof__(&name)) dlsym(library, #name))

static void* count_holidays(void* result) {
    for (int day = 0; day < 200; ++day) *(int*)result += EXPORT(QARV_VER_FESTIVO)("A", QARV_DATE_1970 + day);
    return NULL;
}

int main(int argc, char** argv) {
    if (argc != 2 || !(library = dlopen(argv[1], RTLD_NOW))) return 2;
    EXPORT(QARV_INIT)(NULL, NULL);

    const int32_t eight = 8 * 360000 + 1;
    printf("%.2f\n", EXPORT(O_CALC_HORAS)(QARV_DATE_1970, eight, QARV_DATE_1970, eight + 20 * 6000));

    pthread_t threads[2];
    int holidays[2] = {0, 0};
    for (int i = 0; i < 2; ++i) pthread_create(&threads[i], NULL, count_holidays, &holidays[i]);
    for (int i = 0; i < 2; ++i) pthread_join(threads[i], NULL);
    printf("%d %d\n", holidays[0], holidays[1]);

    EXPORT(QARV_KILL)();
    return dlclose(library);
}
